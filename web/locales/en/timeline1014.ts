export default {
  calRecords: 'Records',
  calTodos: 'To-dos',
  calCompare: 'Compare',
  heatHint: 'Click to pick a date, double-click to open its review',
  dayReviewHint: 'How this day felt and what it gave you: write it in your Imprint.',
}
