// A fetch whose request the shell's HTTP plug-in sends (within the capability's fetch scope), so a page of the
// app origin can read another origin without CORS. Outside the shell it is the page's own fetch.
import { isDesktopShell } from '../desktopShell'
import { base64ToBytes } from './base64'
import { invokePlugin } from './invoke'

interface ResponseHead {
  status: number
  statusText: string
  url: string
  headers: [string, string][]
}

const NULL_BODY_STATUS = [101, 103, 204, 205, 304]

function abortError(): DOMException {
  return new DOMException('The operation was aborted.', 'AbortError')
}

async function fetchThroughShell(input: RequestInfo | URL, init: RequestInit = {}): Promise<Response> {
  const signal = init.signal ?? (input instanceof Request ? input.signal : undefined)
  if (signal?.aborted) throw abortError()
  const request = new Request(input, init)
  const body = request.body ? Array.from(new Uint8Array(await request.arrayBuffer())) : null
  const headers = Array.from(request.headers)
  const rid = await invokePlugin<number>('http', 'fetch', { method: request.method, url: request.url, headers, body })
  const cancel = () => void invokePlugin('http', 'fetch_cancel', { rid }).catch(() => undefined)
  if (signal?.aborted) {
    cancel()
    throw abortError()
  }
  signal?.addEventListener('abort', cancel, { once: true })
  try {
    const head = await invokePlugin<ResponseHead>('http', 'fetch_send', { rid })
    let bytes: Uint8Array<ArrayBuffer> | null = null
    if (NULL_BODY_STATUS.includes(head.status) || request.method === 'HEAD') {
      await invokePlugin('http', 'fetch_cancel_body', { rid })
    } else {
      bytes = base64ToBytes(await invokePlugin<string>('http', 'fetch_read_body', { rid }))
    }
    if (signal?.aborted) throw abortError()
    const response = new Response(bytes, { status: head.status, statusText: head.statusText, headers: head.headers })
    Object.defineProperty(response, 'url', { value: head.url })
    return response
  } catch (error) {
    if (signal?.aborted) throw abortError()
    throw error
  } finally {
    signal?.removeEventListener('abort', cancel)
  }
}

export function httpFetch(input: RequestInfo | URL, init?: RequestInit): Promise<Response> {
  return isDesktopShell() ? fetchThroughShell(input, init) : globalThis.fetch(input, init)
}
