import { randomInt, randomUUID } from 'node:crypto'
import type { State } from './state'

const TTL_MS = 5 * 60_000
const LIMIT = 1000

/** In fixed mode every captcha asks this, so tests can answer it. */
export const FIXED_CAPTCHA = { question: '3 + 4 = ?', answer: '7' }

function question(state: State): { question: string; answer: string } {
  if (state.captchaMode === 'fixed') return FIXED_CAPTCHA
  const a = randomInt(1, 10)
  const b = randomInt(1, 10)
  switch (randomInt(0, 3)) {
    case 0: return { question: `${a} + ${b} = ?`, answer: String(a + b) }
    case 1: return { question: `${Math.max(a, b)} - ${Math.min(a, b)} = ?`, answer: String(Math.abs(a - b)) }
    default: return { question: `${a} × ${b} = ?`, answer: String(a * b) }
  }
}

function svg(text: string): string {
  const noise = Array.from({ length: 4 }, () =>
    `<line x1="${randomInt(0, 120)}" y1="${randomInt(0, 40)}" x2="${randomInt(0, 120)}" y2="${randomInt(0, 40)}" stroke="#c8c4e8" stroke-width="1"/>`,
  ).join('')
  return `<svg xmlns="http://www.w3.org/2000/svg" width="120" height="40" viewBox="0 0 120 40">`
    + `<rect width="120" height="40" fill="#f5f3f1"/>${noise}`
    + `<text x="60" y="27" font-family="sans-serif" font-size="20" text-anchor="middle" fill="#5b5bd6">${text}</text></svg>`
}

export function issueCaptcha(state: State): { captchaId: string; captchaSvg: string } {
  const now = state.now()
  for (const [id, c] of state.captchas) if (c.expiresAt <= now) state.captchas.delete(id)
  if (state.captchas.size >= LIMIT) state.captchas.delete(state.captchas.keys().next().value!)
  const { question: text, answer } = question(state)
  const captchaId = randomUUID()
  state.captchas.set(captchaId, { answer, expiresAt: now + TTL_MS })
  return { captchaId, captchaSvg: svg(text) }
}

/** One answer per captcha: it is used up whether the answer was right or not. */
export function checkCaptcha(state: State, captchaId: unknown, answer: unknown): 'ok' | 'expired' | 'wrong' {
  const captcha = typeof captchaId === 'string' ? state.captchas.get(captchaId) : undefined
  if (!captcha) return 'expired'
  state.captchas.delete(captchaId as string)
  if (captcha.expiresAt <= state.now()) return 'expired'
  return String(answer ?? '').trim() === captcha.answer ? 'ok' : 'wrong'
}

export const CAPTCHA_TEXTS = {
  expired: '验证码已过期，请刷新验证码',
  wrong: '验证码错误，请重新输入',
} as const
