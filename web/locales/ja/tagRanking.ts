export default {
  label: 'クイックタグの並び順',
  frequent: 'よく使うタグ',
  recent: '最近使ったタグ',
  count: '{count}個',
}
