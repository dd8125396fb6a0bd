// @vitest-environment happy-dom
import '@/core/testing/happyDomNodeName'
import { beforeAll, describe, expect, it } from 'vitest'

let sanitizeDocument: (html: string) => string
beforeAll(async () => {
  ;({ sanitizeDocument } = await import('./documentSanitizer'))
})

const page = (head: string, body: string) => `<!doctype html><html><head>${head}</head><body>${body}</body></html>`

describe('the document sanitiser', () => {
  it.each([
    ['scripts', '<script>window.__pwned = 1</script><p>x</p>', '<script'],
    ['event handlers', '<img src="x" onerror="window.__pwned = 1">', 'onerror'],
    ['javascript: links', '<a href="javascript:window.__pwned=1">x</a>', 'javascript:'],
    ['data: documents in links', '<a href="data:text/html,<b>x</b>">x</a>', 'data:text/html'],
    ['data: media', '<video src="data:video/mp4;base64,AAAA"></video>', 'data:video'],
    ['frames', '<iframe name="x"></iframe>', '<iframe'],
    ['srcdoc attributes', '<div srcdoc="<script>1</script>"></div>', 'srcdoc'],
    ['plug-ins', '<object data="x.swf"></object><embed src="x.swf">', '<object'],
    ['embeds', '<embed src="x.swf">', '<embed'],
    ['forms of handler on svg', '<svg><circle onload="window.__pwned = 1"/></svg>', 'onload'],
  ])('removes %s', (_name, body, banned) => {
    expect(sanitizeDocument(page('', body))).not.toContain(banned)
  })

  it.each([
    ['a base address', '<base href="https://example.com/">', '<base'],
    ['a refresh', '<meta http-equiv="refresh" content="0;url=https://example.com">', 'http-equiv'],
  ])('removes %s from the head', (_name, head, banned) => {
    expect(sanitizeDocument(page(head, '<p>x</p>'))).not.toContain(banned)
  })

  it('keeps the export\'s styles, title, charset and images', () => {
    const html = page(
      '<meta charset="utf-8"><title>周报</title><style>@media print { .no-print { display: none } } h1 { color: red }</style>',
      '<h1 style="font-size: 20px">标题</h1><img src="data:image/png;base64,iVBORw0KGgo=" alt="图"><a href="https://example.com" target="_blank">链接</a>',
    )
    const clean = sanitizeDocument(html)
    expect(clean).toContain('<title>周报</title>')
    expect(clean).toContain('<meta charset="utf-8">')
    expect(clean).toContain('@media print { .no-print { display: none } }')
    expect(clean).toContain('style="font-size: 20px"')
    expect(clean).toContain('src="data:image/png;base64,iVBORw0KGgo="')
    expect(clean).toContain('target="_blank"')
  })
})
