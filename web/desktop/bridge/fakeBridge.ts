// A stand-in for the shell's bridge in Vitest and in Chromium: it records every call and answers from a table,
// and sends the HTTP plug-in's requests with the page's own fetch. Playwright passes the function itself as an
// init script, so it must not use anything from outside its body.

export type FakeAnswer = unknown | { reject: string } | ((args: Record<string, unknown>) => unknown)

export interface FakeBridgeOptions {
  /** Answers by command name ("save_file", "plugin:dialog|save"); a missing name answers null. */
  answers?: Record<string, FakeAnswer>
}

export interface FakeBridgeCall {
  cmd: string
  args: Record<string, unknown>
}

export interface FakeBridge {
  calls: FakeBridgeCall[]
  /** When each call came, by `performance.now()`, index for index with `calls`. */
  times: number[]
  answers: Record<string, FakeAnswer>
}

declare global {
  interface Window {
    __VELQUORA_FAKE_BRIDGE__?: FakeBridge
  }
}

export function installFakeBridge(options: FakeBridgeOptions = {}): FakeBridge {
  const fake: FakeBridge = { calls: [], times: [], answers: { ...(options.answers ?? {}) } }
  const requests = new Map<number, { url: string; init: RequestInit; abort: AbortController; response?: Response }>()
  let nextRid = 0
  let nextDocument = 0

  async function http(cmd: string, args: Record<string, unknown>): Promise<unknown> {
    if (cmd === 'fetch') {
      const rid = ++nextRid
      const body = Array.isArray(args.body) ? new Uint8Array(args.body as number[]) : undefined
      const abort = new AbortController()
      const init: RequestInit = { method: String(args.method ?? 'GET'), headers: args.headers as [string, string][], body, signal: abort.signal }
      requests.set(rid, { url: String(args.url), init, abort })
      return rid
    }
    const request = requests.get(Number(args.rid))
    if (!request) throw 'unknown request id'
    if (cmd === 'fetch_cancel') {
      request.abort.abort()
      return null
    }
    if (cmd === 'fetch_send') {
      try {
        request.response = await fetch(request.url, request.init)
      } catch (error) {
        throw String(error instanceof Error ? error.message : error)
      }
      const r = request.response
      return { status: r.status, statusText: r.statusText, url: r.url, headers: Array.from(r.headers), rid: args.rid }
    }
    requests.delete(Number(args.rid))
    if (cmd === 'fetch_read_body') {
      const bytes = new Uint8Array(await request.response!.arrayBuffer())
      let binary = ''
      for (let at = 0; at < bytes.length; at += 0x8000) binary += String.fromCharCode(...bytes.subarray(at, at + 0x8000))
      return btoa(binary)
    }
    return null
  }

  async function invoke(cmd: string, args: Record<string, unknown> = {}): Promise<unknown> {
    fake.calls.push({ cmd, args })
    fake.times.push(performance.now())
    if (Object.prototype.hasOwnProperty.call(fake.answers, cmd)) {
      const answer = fake.answers[cmd]
      if (typeof answer === 'function') return answer(args)
      if (answer && typeof answer === 'object' && 'reject' in answer) throw (answer as { reject: string }).reject
      return answer
    }
    if (cmd.startsWith('plugin:http|')) return http(cmd.slice('plugin:http|'.length), args)
    if (cmd === 'open_document_window') return `desktop-document-${++nextDocument}`
    return null
  }

  Object.defineProperty(window, '__VELQUORA_INTERNALS__', { value: Object.freeze({ invoke }), configurable: true, writable: false })
  window.__VELQUORA_FAKE_BRIDGE__ = fake
  return fake
}

export function removeFakeBridge(): void {
  delete window.__VELQUORA_INTERNALS__
  delete window.__VELQUORA_FAKE_BRIDGE__
}
