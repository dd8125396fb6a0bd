export default {
  back: 'Back to to-dos',
  title: 'Work calendar',
  monthLabel: '{month}/{year}',
  today: 'Today',
  hint: 'Click a day to see its to-dos',
  loading: 'Loading…',
  more: '+{count} more',
  emptyDay: 'Click to add',
  untitled: 'Untitled task',
  newTask: 'New task',

  prevMonth: 'Previous month',
  nextMonth: 'Next month',
  loadFail: "Couldn't load. Try again.",
  retry: 'Retry',
  deleteFailed: "Couldn't delete. Try again.",
  summary: { monthTasks: 'This month', completed: 'Completed', busyDays: 'Days with plans' },
}
