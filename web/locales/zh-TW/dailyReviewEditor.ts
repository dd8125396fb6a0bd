export default {
  templates: {
    daily: '總結今日',
    weekly: '每週復盤',
    project: '專案復盤',
    achievements: '今日成就',
    reflection: '今日反思',
    tomorrow: '明日計畫',
    weekHighlights: '本週亮點',
    weekProblems: '本週遇到的問題',
    nextWeekGoals: '下週目標',
    background: '專案背景',
    execution: '執行情況',
    lessons: '經驗總結',
    nextSteps: '下一步行動',
  },
  browserTip: '目前瀏覽器暫不支援中文語音辨識。建議使用 Chrome 或 Safari 瀏覽器：複製本頁網址，在 Chrome 或 Safari 中開啟即可使用語音復盤。',
}
