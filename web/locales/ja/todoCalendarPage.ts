export default {
  back: 'ToDoに戻る',
  title: '作業カレンダー',
  monthLabel: '{year}/{month}',
  today: '今日',
  hint: '日付を押すと、その日のToDoを表示します',
  loading: '読み込み中…',
  more: 'ほか{count}件',
  emptyDay: 'クリックして追加',
  untitled: '無題のタスク',
  newTask: '新しいタスク',
}
