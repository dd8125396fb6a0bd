export default {
  calRecords: '记录',
  calTodos: '待办',
  calCompare: '对照',
  heatHint: '单击选择日期，双击打开当天复盘',
}
