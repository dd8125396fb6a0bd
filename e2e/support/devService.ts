// Calls to the loopback development service that the end-to-end tests share.
import { expect, type APIRequestContext } from '@playwright/test'

export const SERVICE = 'http://127.0.0.1:3000'
export const DEMO = { email: 'demo@velquora.test', password: 'velquora-demo' }

export interface Session {
  token: string
  nickname: string
}

export interface Fault {
  method?: string
  path: string
  status?: number
  body?: unknown
  delayMs?: number
  dropAnswer?: boolean
  times?: number
  /** Catch only requests with this bearer token. */
  token?: string
  /** Catch only requests the page sent, not other tests' sign-ins through the service's API. */
  fromPage?: boolean
}

/** Answers the arithmetic question of a captcha image, whatever the service's captcha mode. */
export function solveCaptcha(svg: string): string {
  const [, a, op, b] = svg.match(/(\d+)\s*([+\-×])\s*(\d+)\s*=/)!
  const [x, y] = [Number(a), Number(b)]
  return String(op === '+' ? x + y : op === '-' ? x - y : x * y)
}

export async function demoSession(request: APIRequestContext): Promise<Session> {
  const captcha = await (await request.get(`${SERVICE}/api/captcha/generate`)).json()
  const login = await request.post(`${SERVICE}/api/auth/login`, {
    data: { ...DEMO, captchaId: captcha.data.captchaId, captchaAnswer: solveCaptcha(captcha.data.captchaSvg) },
  })
  expect(login.ok()).toBe(true)
  const body = await login.json()
  return { token: body.data.token, nickname: body.data.user.nickname }
}

/** An address no other test mails, so the service's one-mail-a-minute rule never bites. */
export function freshEmail(label: string): string {
  return `${label}-${Date.now()}-${Math.floor(Math.random() * 1e6)}@velquora.test`
}

export async function mailedCode(request: APIRequestContext, to: string): Promise<string> {
  let code: string | undefined
  await expect
    .poll(async () => {
      const body = await (await request.get(`${SERVICE}/__dev/mail`, { params: { to } })).json()
      code = body.data.latest?.code
      return code
    })
    .toMatch(/^\d{6}$/)
  return code!
}

/**
 * A brand-new account made by an e-mail code sign-in: the service is shared by every test worker. Unless
 * asked to keep it, the account has answered its onboarding (skipped the usage scenes, closed the welcome
 * card) the way a user does, so the home page opens without those dialogs.
 */
export async function freshAccountSession(request: APIRequestContext, label: string, options: { onboarding?: boolean } = {}): Promise<Session> {
  const email = freshEmail(label)
  expect((await request.post(`${SERVICE}/api/auth/send-login-code`, { data: { email } })).ok()).toBe(true)
  const code = await mailedCode(request, email)
  const login = await request.post(`${SERVICE}/api/auth/login-with-code`, { data: { email, code } })
  expect(login.ok()).toBe(true)
  const body = await login.json()
  const session = { token: body.data.token, nickname: body.data.user.nickname }
  if (!options.onboarding) await settleOnboarding(request, session.token)
  return session
}

async function settleOnboarding(request: APIRequestContext, token: string): Promise<void> {
  const headers = { Authorization: `Bearer ${token}` }
  const scene = await request.put(`${SERVICE}/api/users/scene-profile`, { headers, data: { choice: 'skipped', scenes: [], tags: [], revision: 0 } })
  expect(scene.ok()).toBe(true)
  const card = await request.put(`${SERVICE}/api/auth/profile`, { headers, data: { settings: { onboardingCompleted: true } } })
  expect(card.ok()).toBe(true)
}

/** Each fault is used up by one request unless it says otherwise. */
export async function injectFault(request: APIRequestContext, fault: Fault): Promise<void> {
  const answer = await request.post(`${SERVICE}/__dev/faults`, { data: { times: 1, ...fault } })
  expect(answer.ok()).toBe(true)
}

/** With a token, only that account's faults go, so tests running at the same time keep theirs. */
export async function clearFaults(request: APIRequestContext, token?: string): Promise<void> {
  const scope = token === undefined ? '' : `?token=${encodeURIComponent(token)}`
  await request.delete(`${SERVICE}/__dev/faults${scope}`)
}
