// A fetch stand-in for the daily-review tests: answers by path and keeps every request it saw.
import { vi } from 'vitest'

export interface SeenRequest {
  method: string
  path: string
  body: unknown
}

type Answer = { status: number; body: string } | ((req: SeenRequest) => { status: number; body: string })

export const json = (status: number, body: unknown) => ({ status, body: JSON.stringify(body) })
export const ok = (data: unknown) => json(200, { success: true, data })

/** Installs the fake; `answers` maps "METHOD /path" to an answer, anything else is a 404. */
export function fakeReviewService(answers: Record<string, Answer>): SeenRequest[] {
  const seen: SeenRequest[] = []
  vi.stubGlobal('fetch', vi.fn(async (url: string, init?: RequestInit) => {
    const path = new URL(url).pathname.replace(/^\/api/, '')
    const req = { method: init?.method ?? 'GET', path, body: init?.body ? JSON.parse(String(init.body)) : undefined }
    seen.push(req)
    const answer = answers[`${req.method} ${path}`]
    const { status, body } = typeof answer === 'function' ? answer(req) : answer ?? json(404, { success: false, message: '复盘不存在' })
    return new Response(body, { status })
  }))
  return seen
}
