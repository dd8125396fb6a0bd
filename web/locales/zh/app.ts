export default {
  tokenExpired: '登录已过期',
  tokenExpiredMsg: '您的登录状态已过期，请重新登录以继续使用。',
  tokenExpiredSecurity: '为了保护您的数据安全，我们会在一段时间后自动登出。',
  relogin: '重新登录',
  featurePending: '这个页面还在准备中，敬请期待。',
}
