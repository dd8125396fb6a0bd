export default {
  tokenExpired: '登入已過期',
  tokenExpiredMsg: '您的登入狀態已過期，請重新登入以繼續使用。',
  tokenExpiredSecurity: '為了保護您的資料安全，我們會在一段時間後自動登出。',
  relogin: '重新登入',
  featurePending: '這個頁面還在準備中，敬請期待。',
}
