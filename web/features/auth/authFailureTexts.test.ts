import { describe, expect, it } from 'vitest'
import {
  codeSignInFailureText,
  forgotPasswordFailureText,
  needsNewCaptcha,
  resendVerificationFailureText,
  sendCodeFailureText,
} from './authFailureTexts'

const t = (key: string) => key
const failed = (status: number, message?: string) => ({ response: { status, data: { success: false, message } } })
const offline = new Error('Network Error')

describe('sign-in failure texts', () => {
  it.each([
    ['sending a code, 429 without words', sendCodeFailureText, failed(429), 'auth.errors.tooMany'],
    ['sending a code, 429 with words', sendCodeFailureText, failed(429, '一分钟后再试'), '一分钟后再试'],
    ['sending a code, 500', sendCodeFailureText, failed(500), 'auth.errors.sendCodeFailed'],
    ['sending a code, offline', sendCodeFailureText, offline, 'auth.errors.sendCodeFailed'],
    ['a code sign-in, 400 with words', codeSignInFailureText, failed(400, '验证码错误，请重新输入'), '验证码错误，请重新输入'],
    ['a code sign-in, 401 without words is a wrong code', codeSignInFailureText, failed(401), 'auth.errors.codeWrong'],
    ['a code sign-in, offline', codeSignInFailureText, offline, 'auth.errors.loginFailed'],
    ['resending, 404', resendVerificationFailureText, failed(404, 'x'), 'auth.errors.notRegistered'],
    ['resending, 400 already verified', resendVerificationFailureText, failed(400, '邮箱已经验证过了'), 'auth.errors.alreadyVerified'],
    ['resending, other 400', resendVerificationFailureText, failed(400, '请输入有效的邮箱地址'), '请输入有效的邮箱地址'],
    ['resending, 429', resendVerificationFailureText, failed(429, 'slow'), 'auth.errors.tooMany'],
    ['resending, offline', resendVerificationFailureText, offline, 'auth.errors.sendFailed'],
    ['forgot password, 404', forgotPasswordFailureText, failed(404, 'x'), 'auth.errors.notRegistered'],
    ['forgot password, 429', forgotPasswordFailureText, failed(429), 'auth.errors.tooMany'],
    ['forgot password, 500 with words', forgotPasswordFailureText, failed(500, '邮件服务不可用'), '邮件服务不可用'],
    ['forgot password, offline', forgotPasswordFailureText, offline, 'auth.errors.sendFailed'],
  ])('%s', (_name, text, error, expected) => {
    expect(text(error, t)).toBe(expected)
  })

  it.each([
    [failed(401), true],
    [failed(400, '验证码错误，请重新输入'), true],
    [failed(400, '请输入有效的邮箱地址'), false],
    [failed(404), false],
    [offline, false],
  ])('a new captcha after %j: %s', (error, expected) => {
    expect(needsNewCaptcha(error)).toBe(expected)
  })
})
