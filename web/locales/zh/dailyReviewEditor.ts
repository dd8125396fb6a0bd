export default {
  templates: {
    daily: '总结今日',
    weekly: '每周复盘',
    project: '项目复盘',
    achievements: '今日成就',
    reflection: '今日反思',
    tomorrow: '明日计划',
    weekHighlights: '本周亮点',
    weekProblems: '本周遇到的问题',
    nextWeekGoals: '下周目标',
    background: '项目背景',
    execution: '执行情况',
    lessons: '经验总结',
    nextSteps: '下一步行动',
  },
  browserTip:
    '当前浏览器暂不支持中文语音识别。建议使用 Chrome 或 Safari 浏览器：复制本页地址，在 Chrome 或 Safari 中打开即可使用语音复盘。',
}
