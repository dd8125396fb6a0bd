export default {
  templates: {
    daily: '今日總結',
    weekly: '每週回顧',
    project: '專案回顧',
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
  browserTip: '目前的瀏覽器還不支援中文語音辨識。建議改用 Chrome 或 Safari：複製本頁網址，在 Chrome 或 Safari 中開啟，即可使用語音回顧。',
}
