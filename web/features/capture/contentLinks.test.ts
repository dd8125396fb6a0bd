// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest'
import { formatContentLinks } from './contentLinks'

const LINK_ATTRIBUTES = ['class', 'href', 'rel', 'target', 'title']

// The markup must hold only text and anchors carrying exactly the five attributes.
function parse(html: string): HTMLElement {
  const body = new DOMParser().parseFromString(`<body>${html}</body>`, 'text/html').body
  for (const element of body.querySelectorAll('*')) {
    expect(element.tagName).toBe('A')
    expect(element.getAttributeNames().sort()).toEqual(LINK_ATTRIBUTES)
  }
  return body
}

describe('formatContentLinks', () => {
  it.each([
    ['feishu doc', 'https://abc.feishu.cn/docx/x/docs/abc', '📋 飞书文档'],
    ['feishu sheet on lark', 'https://x.larksuite.com/sheets/abc', '📋 飞书表格'],
    ['feishu mind note', 'https://abc.feishu.cn/mindnotes/abc', '📋 飞书思维笔记'],
    ['feishu base', 'https://abc.feishu.cn/base/abc', '📋 飞书多维表格'],
    ['feishu wiki', 'https://abc.feishu.cn/wiki/abc', '📋 飞书知识库'],
    ['feishu other', 'https://abc.feishu.cn/drive/abc', '📋 飞书'],
    ['notion page title', 'https://www.notion.so/ws/My-%E5%91%A8%E6%8A%A5-0123456789abcdef0123456789ABCDEF', '📝 My 周报'],
    ['notion long title', `https://www.notion.so/${'a-'.repeat(20)}0123456789abcdef0123456789abcdef`, '📝 Notion'],
    ['notion plain', 'https://notion.so/ws', '📝 Notion'],
    ['yuque doc', 'https://www.yuque.com/team/book/intro', '📖 语雀 - intro'],
    ['yuque home', 'https://www.yuque.com/team', '📖 语雀'],
    ['bilibili', 'https://www.bilibili.com/video/BV1', '🎬 Bilibili'],
    ['youtube', 'https://youtu.be/abc', '▶️ YouTube'],
    ['code repo', 'https://github.com/vuejs/core/issues/1', '💻 vuejs/core'],
    ['code site', 'https://github.com/vuejs', '💻 GitHub'],
    ['zhihu', 'https://zhuanlan.zhihu.com/p/1', '📚 知乎'],
    ['juejin', 'https://juejin.cn/post/1', '💎 掘金'],
    ['medium', 'https://medium.com/@a/b', '✍️ Medium'],
    ['x', 'https://x.com/a', '🐦 Twitter'],
    ['weibo', 'https://weibo.com/a', '📱 微博'],
    ['baidu', 'https://www.baidu.com/s?wd=a', '🔍 百度'],
    ['google', 'https://www.google.com/search?q=a', '🔍 Google'],
    ['look-alike host', 'https://github.com.example.org/a/b', '🔗 github.com.example.org'],
    ['upper-case scheme', 'HTTPS://Example.com/a', '🔗 example.com'],
    ['address that does not parse', 'http://[bad', '🔗 链接'],
  ])('labels a %s link', (_name, address, label) => {
    const links = parse(formatContentLinks(`看 ${address} 吧`)).querySelectorAll('a')
    expect(links).toHaveLength(1)
    expect(links[0]!.textContent).toBe(label)
    expect(links[0]!.getAttribute('href')).toBe(address)
    expect(links[0]!.getAttribute('title')).toBe(address)
  })

  it('makes one anchor for an unknown site and escapes the text after it', () => {
    const html = formatContentLinks('https://docs.example.com/a 和 <b>')
    expect(html).toContain(' 和 &lt;b&gt;')
    const body = parse(html)
    expect(body.querySelectorAll('a')).toHaveLength(1)
    expect(body.querySelector('a')!.textContent).toBe('🔗 docs.example.com')
    expect(body.querySelector('a')!.getAttribute('target')).toBe('_blank')
    expect(body.querySelector('a')!.getAttribute('rel')).toBe('noopener noreferrer')
  })

  it.each([
    ['a notion title decoding to markup', 'https://notion.so/%3Cimg-src=x-onerror=alert(1)%3E-0123456789abcdef0123456789abcdef'],
    ['quotes and ampersands in a path', `https://example.com/a"b'c&d=<e>`],
    ['a yuque segment holding markup', 'https://www.yuque.com/t/%3Cscript%3Ealert(1)%3C%2Fscript%3E'],
    ['a repository name holding quotes', 'https://github.com/%22onmouseover=%22x/%27y'],
  ])('keeps %s as text', (_name, address) => {
    const body = parse(formatContentLinks(`${address} <i onclick="x">`))
    const link = body.querySelector('a')!
    expect(link.getAttribute('href')).toBe(address)
    expect(body.textContent).toContain('<i onclick="x">')
  })

  it('leaves plain text escaped and empty text empty', () => {
    expect(formatContentLinks('')).toBe('')
    expect(formatContentLinks(null)).toBe('')
    expect(formatContentLinks(`a & b < c > "d" 'e'`)).toBe('a &amp; b &lt; c &gt; &quot;d&quot; &#39;e&#39;')
  })
})
