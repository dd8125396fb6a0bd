// The history list itself is still shown in Simplified Chinese; only the future and recurring plans are translated.
export default {
  emptyFuture: '未來範圍內暫無未完成任務',
  onlyRecurring: '暫無一次性任務；重複計畫已歸入上方',
  moreFuture: '載入更遠的未來計畫（已顯示{days}天）',

  futureTab: '未來計畫',
  futureHint: '未來 {days} 天內的未完成任務',
  plans: {
    title: '重複計畫',
    merged: '相同的重複任務已合併，不佔用每日清單',
    collapse: '收合',
    expand: '展開',
    next: '下次：{day}',
    count: '未來{days}天共{count}次',
    viewNext: '查看下次',
    viewNextLabel: '查看「{title}」的下次任務',
  },
  repeat: {
    monthly: '每月{day}日',
    quarterly: '每季{day}日',
    daily: '每天',
    weekdays: '工作日',
    weekly: '每週 {days}',
  },
}
