export default {
  placeholder: '例：09:00-10:00 読書 #勉強。時間を書かずに入力して、AIに記録へ整理してもらうこともできます。',
  label: 'クイック記録',
  save: '保存する',
  clear: 'クリア',
  rating: '評価',
  ratingValue: '5段階中{n}',
  saveTitle: {
    saving: '保存しています…',
    ready: '記録を保存（Enter / Ctrl+Enter）',
    natural: '普段の言葉でも記録できます。横のAI解析を試してみてください',
    noTime: '保存できません：時間を含めて入力してください',
    empty: '内容を入力してください',
  },
}
