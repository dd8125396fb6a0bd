// @vitest-environment happy-dom
import '@/core/testing/happyDomNodeName'
import { describe, expect, it } from 'vitest'
import { analysisDocument } from './analysisExport'
import { analysisHtml, convertAnalysis } from './analysisHtml'

describe('the analysis converter', () => {
  it.each([
    ['a level-2 heading', '## 总体判断', '<h5>总体判断</h5>'],
    ['a level-3 heading', '### 建议', '<h6>建议</h6>'],
    ['bold inside a line', '近 30 天 **42** 人', '<p>近 30 天 <strong>42</strong> 人</p>'],
    ['a run of dash and numbered items as one list', '- 甲\n2. 乙\n- 丙', '<ul><li>甲</li>\n<li>乙</li>\n<li>丙</li></ul>'],
    ['two runs as two lists', '- 甲\n中间\n- 乙', '<ul><li>甲</li></ul>\n<p>中间</p>\n<ul><li>乙</li></ul>'],
    ['blank lines folded into one break', '第一段\n\n\n第二段', '<p>第一段</p>\n<p>第二段</p>'],
    ['a line starting "<" left as it is', '<b>粗</b>', '<b>粗</b>'],
  ])('converts %s', (_name, markdown, html) => {
    expect(convertAnalysis(markdown)).toBe(html)
  })
})

// happy-dom's node iterator stops at a removed node, so each case here removes at most its last
// element; the mixed report runs through the real browser in the console's end-to-end test.
describe('the converter then the sanitiser', () => {
  it.each([
    ['a script line', '## 结论\n- 建议\n<script>window.ran = true</script>', ['<h5>结论</h5>', '<li>建议</li>']],
    ['an image with a handler', '<img src="x" onerror="window.ran = true">\n**要点**', ['<img src="x">', '<strong>要点</strong>']],
    ['a script link', '<a href="javascript:window.ran=true">看</a>\n### 下一步', ['<a>看</a>', '<h6>下一步</h6>']],
  ])('keeps the structure and drops %s', (_name, markdown, kept) => {
    expect(convertAnalysis(markdown)).toMatch(/<script|onerror|javascript:/)
    const safe = analysisHtml(markdown)
    for (const part of kept) expect(safe).toContain(part)
    expect(safe).not.toMatch(/<script|onerror|javascript:|window\.ran/)
  })

  it('builds the Word and print document from the sanitised report, escaping the time line', () => {
    const doc = analysisDocument(analysisHtml('## 结论\n<img src="x" onerror="window.ran = true">'), '2025/3/12 <12:00>')
    expect(doc).toContain('xmlns:w="urn:schemas-microsoft-com:office:word"')
    expect(doc).toContain('<title>AI商业分析报告</title>')
    expect(doc).toContain('<h1 style="text-align:center">AI 商业分析报告</h1>')
    expect(doc).toContain('生成时间：2025/3/12 &lt;12:00&gt;')
    expect(doc).not.toMatch(/onerror/)
  })
})
