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
}
