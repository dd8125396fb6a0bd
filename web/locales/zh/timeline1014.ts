export default {
  calRecords: '记录',
  calTodos: '待办',
  calCompare: '对照',
  heatHint: '单击选择日期，双击打开当天复盘',
  dayReviewHint: '这一天的感受和收获，写在印记里。',
}
