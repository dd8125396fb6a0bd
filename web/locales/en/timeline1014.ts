export default {
  calRecords: 'Records',
  calTodos: 'Todos',
  calCompare: 'Compare',
  heatHint: 'Click to pick a date, double-click to open its review',
}
