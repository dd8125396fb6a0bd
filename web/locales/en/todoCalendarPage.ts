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
}
