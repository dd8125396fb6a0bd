// @vitest-environment happy-dom
import '@/core/testing/happyDomNodeName'
import { describe, expect, it } from 'vitest'
import { coachHtml } from './coachMarkdown'
import { lighten, mindMapTree, mindTooltip } from './mindMapData'
import { pageColour } from './tagPageColours'

describe('the tree chart data', () => {
  it('counts entries at or below each path and lightens the lower levels of a root', () => {
    const tree = mindMapTree([
      { primary: '学习', secondary: '英语', full: '学习/英语' },
      { primary: '学习', full: '学习' },
      { primary: '工作', full: '工作' },
    ], { 工作: '#000000' })
    expect(tree).toMatchObject({ name: '我的标签', value: 3 })
    expect(tree.children.map((c) => [c.name, c.value, c.itemStyle.color])).toEqual([['学习', 2, '#1f77b4'], ['工作', 1, '#000000']])
    expect(tree.children[0]!.children[0]!.itemStyle.color).toBe(lighten('#1f77b4', 0.8))
    expect(lighten('#000000', 0.6)).toBe('#666666')
  })

  it('escapes the name in the tooltip, which the chart shows as HTML', () => {
    expect(mindTooltip({ name: '<img src=x onerror=alert(1)>', path: 'a', value: 2 })).toBe('<b>&lt;img src=x onerror=alert(1)&gt;</b><br/>使用次数: 2')
    expect(mindTooltip({ name: '我的标签', path: '', value: 5 })).toContain('标签类别数: 5')
  })
})

describe('the tag coach analysis', () => {
  it('renders Markdown without raw HTML or code fences', () => {
    const html = coachHtml('## 建议\n```markdown\n1. **合并**<script>alert(1)</script>\n```\n第一行\n第二行 https://example.com')
    expect(html).toContain('<h2>建议</h2>')
    expect(html).toContain('<strong>合并</strong>')
    expect(html).not.toContain('<script')
    expect(html).not.toContain('```')
    expect(html).toContain('<br>')
    expect(html).toContain('href="https://example.com"')
  })
})

describe('page colours', () => {
  it.each([
    ['学习/英语', { '学习/英语': '#123456' }, '#123456'],
    ['学习/英语', { 学习: '#abcdef' }, '#abcdef'],
    ['工作/x', {}, '#9b6ad8'],
  ])('%s with %j is %s', (path, own, colour) => {
    expect(pageColour(path, own, ['学习', '工作'])).toBe(colour)
  })
})
