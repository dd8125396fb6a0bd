export default {
  monthLabel: '{month}月',
  prevDay: '前一天',
  nextDay: '后一天',
  loadFail: '数据加载失败，请重试',
  refresh: '刷新',
  reference: { list: '列表' },
  records: { noRecords: '这段时间还没有记录' },
  calendar: { timelineCalendar: '时间线日历', aiAnalysis: 'AI 分析' },
  aiComparison: { generatedBy: '以上内容由 AI 生成，仅供参考', clickToGenerate: '点击“AI 分析”，让 AI 对照你的计划与实际' },
}
