export default {
  back: 'ToDoに戻る',
  title: 'ToDoの履歴',
  subtitle: '過去のタスクをすべて表示',
  search: 'タスクを検索…',
  loading: '読み込み中…',
  empty: '条件に合うタスクはありません',
  emptyFuture: 'この先の未完了タスクはありません',
  onlyRecurring: '単発のタスクはありません。繰り返しの予定は上にまとめています',
  moreHistory: 'さらに前を読み込む（{days}日分を読み込み済み）',
  moreFuture: 'さらに先の予定を読み込む（{days}日分を表示中）',
}
