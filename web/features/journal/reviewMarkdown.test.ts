// @vitest-environment happy-dom
import '@/core/testing/happyDomNodeName'
import { describe, expect, it } from 'vitest'
import { htmlToMarkdown, markdownToHtml } from './reviewMarkdown'

const BLOCK = '<div class="image-container" data-image-container="true"><div class="image-wrapper" style="width: 75%;"><img src="https://x.test/a.jpg" alt="海" data-scale="75" data-clickable="true"></div><p class="image-caption">海边</p></div>'

describe('Markdown mode', () => {
  it('keeps image blocks as HTML through a round trip', () => {
    const markdown = htmlToMarkdown(`<h2>早上</h2><p><strong>跑步</strong></p>${BLOCK}<p>完</p>`)
    expect(markdown).toContain('## 早上')
    expect(markdown).toContain('**跑步**')
    expect(markdown).toContain(BLOCK)
    const back = markdownToHtml(markdown)
    const doc = new DOMParser().parseFromString(back, 'text/html')
    const block = doc.querySelector('[data-image-container]')!
    expect(block.querySelector('img')!.getAttribute('data-scale')).toBe('75')
    expect(block.querySelector('.image-caption')!.textContent).toBe('海边')
    expect(doc.querySelector('h2')!.textContent).toBe('早上')
  })

  it('renders no script or handler from the Markdown', () => {
    const html = markdownToHtml('hi <img src=x onerror="alert(1)">\n\n<script>alert(2)</script>')
    expect(html).toContain('<img src="x">')
    expect(html).not.toMatch(/onerror|<script/)
  })
})
