export default {
  back: 'Back to to-dos',
  title: 'To-do history',
  subtitle: 'All your past tasks',
  search: 'Search tasks…',
  loading: 'Loading…',
  empty: 'No tasks match',
  emptyFuture: 'No open tasks ahead',
  onlyRecurring: 'No one-off tasks; recurring plans are grouped above',
  moreHistory: 'Load earlier (days loaded: {days})',
  moreFuture: 'Load further ahead (days shown: {days})',
}
