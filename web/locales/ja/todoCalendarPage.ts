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

  prevMonth: '前の月',
  nextMonth: '次の月',
  loadFail: '読み込めませんでした。もう一度お試しください',
  retry: '再試行',
  deleteFailed: '削除できませんでした。もう一度お試しください',
  summary: { monthTasks: '今月のタスク', completed: '完了', busyDays: '予定のある日' },
}
