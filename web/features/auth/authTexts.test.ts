// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest'

// The sign-in family's texts as its pages read them: a locale's own file, a namespace built from the
// interface strings, a namespace that loads with its page, and the Chinese fallback where a locale has none.
async function textsIn(locale: 'zh-TW' | 'en' | 'ja' | 'es' | 'ko') {
  localStorage.clear()
  vi.resetModules()
  const { appI18n, chooseLocale } = await import('@/core/i18n/appI18n')
  await import('./authPageTexts')
  await import('../help/helpTexts')
  await chooseLocale(locale)
  return appI18n.global.t
}

afterEach(() => localStorage.clear())

describe('sign-in, registration and help texts by locale', () => {
  it.each([
    ['zh-TW', 'auth.login.noAccount', {}, '還沒有帳號？'],
    ['zh-TW', 'auth1013.account', {}, '設定帳號'],
    ['zh-TW', 'verifyEmailPage.title', {}, '邮箱验证'],
    ['ja', 'auth.login.submit', {}, 'ログイン'],
    ['ja', 'resetPasswordPage.subtitle', {}, '新しいパスワードを入力してください'],
    ['es', 'auth.register.complete', {}, 'Crear cuenta'],
    ['es', 'help1013.title', {}, '帮助中心'],
    ['ko', 'auth1013.steps', {}, '가입 단계'],
    ['ko', 'verifyEmailPage.resendPrompt', {}, '인증 메일을 다시 받을 이메일 주소를 입력해 주세요:'],
    ['en', 'help1013.faq.5.question', {}, 'My time zone is wrong and my records are off. What do I do?'],
    ['en', 'onboarding.scene.confirmCount', { count: 3 }, 'Add tags: 3'],
    ['en', 'wechatBind.bound', {}, 'WeChat linked!'],
  ] as const)('%s %s', async (locale, key, values, expected) => {
    const t = await textsIn(locale)
    expect(t(key, values)).toBe(expected)
  })
})
