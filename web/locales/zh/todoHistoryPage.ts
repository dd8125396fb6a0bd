export default {
  back: '返回工作台',
  title: '待办历史',
  subtitle: '查看所有历史任务记录',
  search: '搜索任务...',
  loading: '加载中...',
  empty: '暂无符合条件的任务记录',
  emptyFuture: '未来范围内暂无未完成任务',
  onlyRecurring: '暂无一次性任务；重复计划已归入上方',
  moreHistory: '加载更早的记录（已加载{days}天）',
  moreFuture: '加载更远的未来计划（已展示{days}天）',
}
