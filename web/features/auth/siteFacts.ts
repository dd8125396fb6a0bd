// The maker facts the public pages show, from build settings. The defaults are development
// placeholders of our own, not a real company's data.
const env = import.meta.env

function setting(value: string | undefined, fallback: string): string {
  return typeof value === 'string' && value.trim() !== '' ? value.trim() : fallback
}

export const siteFacts = {
  company: setting(env.VITE_SITE_COMPANY, 'Velquora 开发团队'),
  year: setting(env.VITE_SITE_YEAR, String(new Date().getFullYear())),
  filing: setting(env.VITE_SITE_FILING, '开发版 · 未备案'),
  filingUrl: setting(env.VITE_SITE_FILING_URL, 'https://beian.miit.gov.cn/'),
  termsUrl: setting(env.VITE_SITE_TERMS_URL, '/help?section=terms'),
  privacyUrl: setting(env.VITE_SITE_PRIVACY_URL, '/help?section=privacy'),
  email: setting(env.VITE_SITE_EMAIL, 'hello@velquora.test'),
  wechat: setting(env.VITE_SITE_WECHAT, 'velquora-dev'),
  wechatQr: setting(env.VITE_SITE_WECHAT_QR, '/images/wx.svg'),
  androidDownloadUrl: setting(env.VITE_SITE_ANDROID_URL, '/download/packages/android/velquora.apk'),
} as const
