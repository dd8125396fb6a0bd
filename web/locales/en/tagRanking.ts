export default {
  label: 'Sort quick tags by',
  frequent: 'Most used',
  recent: 'Recent',
  count: 'Tags: {count}',
}
