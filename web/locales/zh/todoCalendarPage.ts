export default {
  back: '返回工作台',
  title: '工作日历',
  monthLabel: '{year}年{month}月',
  today: '今天',
  hint: '点某一天查看当天待办',
  loading: '加载中...',
  more: '还有 {count} 项',
  emptyDay: '点击记录',
  untitled: '未命名任务',
  newTask: '新建任务',

  prevMonth: '上个月',
  nextMonth: '下个月',
  loadFail: '加载失败，请重试',
  retry: '重试',
  deleteFailed: '删除失败，请重试',
  summary: { monthTasks: '本月任务', completed: '已完成', busyDays: '有安排的日子' },
}
