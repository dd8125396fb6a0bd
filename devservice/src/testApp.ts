import type { FastifyInstance, InjectOptions } from 'fastify'
import { buildApp } from './app'
import { FIXED_CAPTCHA } from './captchas'
import { DEMO_EMAIL } from './seed'
import { type State, type StateOptions, createState } from './state'

export const HOST = 'localhost:3000'
export const DEMO_PASSWORD = 'velquora-demo'
/** 12:00 in Beijing on Wednesday 12 March 2025; the seed's records lie on the four days before. */
export const NOW = Date.parse('2025-03-12T04:00:00Z')

export interface TestApp {
  app: FastifyInstance
  state: State
  /** A session of the demo user, made without the sign-in round trip. */
  demoToken: string
  call: (method: InjectOptions['method'], url: string, opts?: CallOptions) => Promise<Answer>
}

export interface CallOptions {
  token?: string
  body?: unknown
  headers?: Record<string, string>
}

export interface Answer {
  status: number
  // eslint-disable-next-line @typescript-eslint/no-explicit-any -- tests read the answers of every route's shape
  body: { success: boolean; data?: any; message?: string; error?: string; code?: string }
  headers: Record<string, unknown>
}

export function makeApp(options: StateOptions = {}): TestApp {
  const state = createState({ captcha: 'fixed', now: () => NOW, ...options })
  const app = buildApp(state, { port: 3000 })
  const call: TestApp['call'] = async (method, url, opts = {}) => {
    const headers: Record<string, string> = { host: HOST, ...opts.headers }
    if (opts.token) headers.authorization = `Bearer ${opts.token}`
    const res = await app.inject({
      method, url, headers,
      ...(opts.body === undefined ? {} : { payload: JSON.stringify(opts.body), headers: { ...headers, 'content-type': 'application/json' } }),
    })
    return { status: res.statusCode, body: (res.body ? res.json() : {}) as Answer['body'], headers: res.headers }
  }
  return { app, state, demoToken: state.createSession(state.userByEmail(DEMO_EMAIL)!.id), call }
}

/** A fresh captcha with its known answer (the test state uses fixed captchas). */
export async function captcha(t: TestApp): Promise<{ captchaId: string; captchaAnswer: string }> {
  const res = await t.call('GET', '/api/captcha/generate')
  return { captchaId: res.body.data.captchaId, captchaAnswer: FIXED_CAPTCHA.answer }
}

export async function login(t: TestApp, email = DEMO_EMAIL, password = DEMO_PASSWORD): Promise<Answer> {
  return t.call('POST', '/api/auth/login', { body: { email, password, ...(await captcha(t)) } })
}
