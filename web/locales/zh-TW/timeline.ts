export default {
  monthLabel: '{month}月',
  prevDay: '前一天',
  nextDay: '後一天',
  loadFail: '資料載入失敗，請重試',
  refresh: '重新整理',
  records: { noRecords: '這段時間還沒有紀錄' },
  calendar: { timelineCalendar: '時間軸日曆', aiAnalysis: 'AI 分析' },
  aiComparison: { generatedBy: '以上內容由 AI 產生，僅供參考', clickToGenerate: '點擊「AI 分析」，讓 AI 對照你的計畫與實際' },
}
