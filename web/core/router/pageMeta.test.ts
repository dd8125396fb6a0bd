// @vitest-environment happy-dom
import { beforeEach, describe, expect, it } from 'vitest'
import { applyPageMeta } from './pageMeta'

const ORIGIN = 'https://www.velquora.com'

function head() {
  const content = (selector: string) => document.head.querySelector<HTMLMetaElement>(selector)?.content ?? null
  return {
    title: document.title,
    robots: content('meta[name="robots"]'),
    description: content('meta[name="description"]'),
    ogTitle: content('meta[property="og:title"]'),
    ogUrl: content('meta[property="og:url"]'),
    canonicals: [...document.head.querySelectorAll<HTMLLinkElement>('link[rel="canonical"]')].map((l) => l.href),
  }
}

beforeEach(() => {
  document.head.innerHTML = ''
})

describe('applyPageMeta', () => {
  it.each([
    ['/', 'Velquora 溪笺｜时间记录、待办清单与日记复盘', `${ORIGIN}/`],
    ['/login', '登录或注册｜Velquora 溪笺', `${ORIGIN}/login`],
    ['/HELP/', '帮助与教程｜Velquora 溪笺', `${ORIGIN}/help`],
    ['/guide//', '新手指南｜Velquora 溪笺', `${ORIGIN}/guide`],
  ])('indexes %s with its own title and canonical address', (path, title, canonical) => {
    applyPageMeta(document, path, ORIGIN)
    expect(head()).toMatchObject({ title, ogTitle: title, robots: 'index,follow', ogUrl: canonical, canonicals: [canonical] })
  })

  it('gives every other page the default entry, no canonical link and no og:url', () => {
    applyPageMeta(document, '/help', ORIGIN)
    applyPageMeta(document, '/settings', ORIGIN)
    expect(head()).toEqual({
      title: 'Velquora 溪笺',
      robots: 'noindex,follow',
      description: '登录 Velquora 溪笺，访问自己的工作区。',
      ogTitle: 'Velquora 溪笺',
      ogUrl: null,
      canonicals: [],
    })
  })

  it('keeps only the first canonical link and reuses the existing meta elements', () => {
    document.head.innerHTML =
      '<meta name="description" content="old"><link rel="canonical" href="https://a.test/x"><link rel="canonical" href="https://b.test/y">'
    applyPageMeta(document, '/login', ORIGIN)
    expect(head().canonicals).toEqual([`${ORIGIN}/login`])
    expect(document.head.querySelectorAll('meta[name="description"]')).toHaveLength(1)
  })
})
