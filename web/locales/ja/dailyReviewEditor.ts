export default {
  templates: {
    daily: '今日のまとめ',
    weekly: '週のふりかえり',
    project: 'プロジェクトのふりかえり',
    achievements: '今日できたこと',
    reflection: '今日の気づき',
    tomorrow: '明日の予定',
    weekHighlights: '今週のハイライト',
    weekProblems: '今週の課題',
    nextWeekGoals: '来週の目標',
    background: 'プロジェクトの背景',
    execution: '実施状況',
    lessons: '学んだこと',
    nextSteps: '次のアクション',
  },
  browserTip:
    'このブラウザは中国語の音声認識にまだ対応していません。音声でふりかえるには、このページのアドレスをコピーして Chrome または Safari で開いてください。',
}
