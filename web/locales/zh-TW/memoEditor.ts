export default {
  placeholder: '記一筆，例如：09:00-10:00 讀書 #學習；也可以直接輸入，交給 AI 整理。',
  label: '快速記錄',
  save: '儲存',
  clear: '清空',
  rating: '評分',
  ratingValue: '{n} 星',
  saveTitle: {
    saving: '儲存中...',
    ready: '儲存紀錄 (Enter / Ctrl+Enter)',
    natural: '自然語言也可以記錄，試試旁邊的 AI 解析',
    noTime: '無法儲存：請輸入包含時間格式的紀錄',
    empty: '請輸入內容',
  },
}
