// @vitest-environment happy-dom
import '@/core/testing/happyDomNodeName'
import { describe, expect, it } from 'vitest'
import { renderReviewBody } from './renderReviewBody'

describe('the archive\'s reading body', () => {
  it('drops scripts and handlers and links a bare address in the text', () => {
    const html = renderReviewBody('<p onclick="x()">看 https://example.com/a?b=1 这里</p><script>alert(1)</script><img src="x" onerror="alert(1)">')
    const doc = new DOMParser().parseFromString(html, 'text/html')
    expect(html).not.toMatch(/<script|onerror|onclick/)
    const link = doc.querySelector('a.content-link')!
    expect(link.getAttribute('href')).toBe('https://example.com/a?b=1')
    expect(link.getAttribute('target')).toBe('_blank')
    expect(link.getAttribute('rel')).toBe('noopener noreferrer')
    expect(link.textContent).toContain('example.com')
    expect(doc.body.textContent).toContain('这里')
  })

  it('leaves addresses inside links alone', () => {
    const html = renderReviewBody('<p><a href="https://a.test">https://a.test</a></p>')
    expect(new DOMParser().parseFromString(html, 'text/html').querySelectorAll('a')).toHaveLength(1)
  })
})
