// @vitest-environment happy-dom
import '@/core/testing/happyDomNodeName'
import { beforeAll, describe, expect, it } from 'vitest'

let sanitizeHtml: (html: unknown) => string
beforeAll(async () => {
  ;({ sanitizeHtml } = await import('./sanitizeHtml'))
})

describe('sanitizeHtml', () => {
  it.each([
    ['keeps ordinary markup', '<p><strong>今天</strong>写了<em>复盘</em></p>', '<p><strong>今天</strong>写了<em>复盘</em></p>'],
    ['keeps the target of a link and forces its rel', '<a href="https://example.com" target="_blank" rel="opener">链接</a>',
      '<a href="https://example.com" target="_blank" rel="noopener noreferrer">链接</a>'],
    ['gives a link with a target and no rel one', '<a href="https://example.com" target="_blank">链接</a>',
      '<a href="https://example.com" target="_blank" rel="noopener noreferrer">链接</a>'],
    ['leaves the rel of a link without a target', '<a href="/help" rel="help">帮助</a>', '<a href="/help" rel="help">帮助</a>'],
    ['keeps images and their alt text', '<img src="/uploads/a.png" alt="图">', '<img src="/uploads/a.png" alt="图">'],
    ['removes scripts', '<p>a</p><script>alert(1)</script>', '<p>a</p>'],
    ['removes iframes', '<iframe src="https://evil.test"></iframe><p>b</p>', '<p>b</p>'],
    ['removes objects', '<object data="x.swf"></object><p>c</p>', '<p>c</p>'],
    ['removes embeds', '<embed src="x.swf"><p>c</p>', '<p>c</p>'],
    ['removes the form element, not its text', '<form action="/steal"><label>名字</label></form>', '<label>名字</label>'],
    ['removes event handlers', '<img src="x.png" onerror="alert(1)">', '<img src="x.png">'],
    ['removes javascript addresses', '<a href="javascript:alert(1)">x</a>', '<a>x</a>'],
    ['removes svg, which the HTML profile does not allow', '<svg><circle r="4"></circle></svg><p>e</p>', '<p>e</p>'],
    ['removes math markup', '<math><mi>x</mi></math><p>f</p>', '<p>f</p>'],
  ])('%s', (_name, input, output) => {
    expect(sanitizeHtml(input)).toBe(output)
  })

  it.each([
    ['an empty text', ''],
    ['null', null],
    ['undefined', undefined],
    ['a number', 42],
    ['an object', { html: '<p>x</p>' }],
  ])('gives an empty text for %s', (_name, input) => {
    expect(sanitizeHtml(input)).toBe('')
  })
})
