// The history list itself is still shown in Simplified Chinese; only the future and recurring plans are translated.
export default {
  emptyFuture: '未來範圍內暫無未完成任務',
  onlyRecurring: '暫無一次性任務；重複計畫已歸入上方',
  moreFuture: '載入更遠的未來計畫（已顯示{days}天）',
}
