export default {
  monthLabel: '{month} /',
  prevDay: '前日',
  nextDay: '翌日',
  loadFail: 'データを読み込めませんでした。もう一度お試しください',
  refresh: '更新',
  records: { noRecords: 'この期間の記録はまだありません' },
  calendar: { timelineCalendar: 'タイムラインカレンダー', aiAnalysis: 'AI分析' },
  aiComparison: {
    generatedBy: '上記はAIが生成した内容です。参考としてご覧ください',
    clickToGenerate: '「AI分析」を押すと、計画と実際の記録をAIが照らし合わせます',
  },
}
