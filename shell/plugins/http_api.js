// The HTTP plug-in's page API: window.__VELQUORA__.http.fetch, a fetch whose request the shell sends, within
// the capability's fetch scope. It settles with a Response, or rejects with the shell's text (an AbortError
// when the signal aborts). `init.connectTimeout` (milliseconds) replaces the shell's 30 s deadline.
(() => {
  const api = window.__VELQUORA__
  if (!api) return
  const invoke = api.core.invoke
  const atob = window.atob.bind(window)
  const nullBody = [101, 103, 204, 205, 304]
  const aborted = () => new DOMException('The operation was aborted.', 'AbortError')

  function decode(base64) {
    const text = atob(base64)
    const bytes = new Uint8Array(text.length)
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i)
    return bytes
  }

  async function fetch(input, init = {}) {
    const signal = init.signal ?? (input instanceof Request ? input.signal : undefined)
    if (signal?.aborted) throw aborted()
    const request = new Request(input, init)
    const body = request.body ? Array.from(new Uint8Array(await request.arrayBuffer())) : null
    const headers = Array.from(request.headers)
    const connectTimeout = init.connectTimeout ?? null
    const rid = await invoke('plugin:http|fetch', { method: request.method, url: request.url, headers, body, connectTimeout })
    const abort = () => invoke('plugin:http|fetch_cancel', { rid }).catch(() => {})
    signal?.addEventListener('abort', abort, { once: true })
    try {
      const head = await invoke('plugin:http|fetch_send', { rid })
      let bytes = null
      if (nullBody.includes(head.status) || request.method === 'HEAD') {
        await invoke('plugin:http|fetch_cancel_body', { rid })
      } else {
        bytes = decode(await invoke('plugin:http|fetch_read_body', { rid }))
      }
      const response = new Response(bytes, { status: head.status, statusText: head.statusText, headers: head.headers })
      Object.defineProperty(response, 'url', { value: head.url })
      return response
    } catch (error) {
      if (signal?.aborted) throw aborted()
      throw error
    } finally {
      signal?.removeEventListener('abort', abort)
    }
  }

  Object.defineProperty(api, 'http', { value: Object.freeze({ fetch }), enumerable: true })
})();
