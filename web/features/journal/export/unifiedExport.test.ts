// @vitest-environment happy-dom
import '@/core/testing/happyDomNodeName'
import JSZip from 'jszip'
import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { apiEnvironment } from '@/core/api/apiEnvironment'
import { setUserZoneSource } from '@/core/time/userTimezone'
import { FIXTURE } from './exportFixture'
import { htmlReport } from './exportHtmlReport'
import { markdownReport } from './exportMarkdown'
import { singleDayFilename } from './exportNames'
import { wrapImprintForWord } from './exportWord'
import { imprintDocument } from './imprintDocument'
import { batchZip, exportJsonText } from './UnifiedExporter'

let server = ''
beforeEach(() => {
  setUserZoneSource(() => ({ settings: { timezone: 'Asia/Shanghai' } }) as never)
  server = apiEnvironment.getServerBaseUrl()
})
afterEach(() => setUserZoneSource(null))

const EXPECTED_MARKDOWN = () => `# 时间记录与复盘报告

**导出时间**: 2025/3/6 10:00:00
**时间范围**: 2025/3/4 ~ 2025/3/5
**时间记录**: 2 条
**复盘笔记**: 1 篇

## 发布日 (2025/3/5)

*发布日 · 纪念*

### ⏰ 时间记录

**当日总时长**: 1小时30分钟

- **09:00 - 10:30** (90分钟)
  写 <x> 组件
  标签: \`工作\`, \`前端\`

### 📝 复盘笔记

### 收获

完成**评审**

![a.jpg](${server}/uploads/images/a.jpg)![图片](${server}/x)

**字数**: 6 字

---

## 2025/3/4

### ⏰ 时间记录

**当日总时长**: 0小时20分钟

- **20:00 - 20:20** (20分钟)
  散步

---
`

describe('the unified export', () => {
  it('writes the Markdown report newest day first, from the sanitised review', () => {
    expect(markdownReport(FIXTURE)).toBe(EXPECTED_MARKDOWN())
  })

  it('writes the HTML report with a page break before the second day, record text escaped and no handler', () => {
    const html = htmlReport(FIXTURE, true)
    const doc = new DOMParser().parseFromString(html, 'text/html')
    const sections = doc.querySelectorAll('.day-section')
    expect(sections).toHaveLength(2)
    expect([...sections].map((s) => s.classList.contains('page-break'))).toEqual([false, true])
    expect(html).toContain('写 &lt;x&gt; 组件')
    expect(html).not.toMatch(/onerror|<script|image-controls/)
    expect(doc.querySelector('.review-content img')!.getAttribute('src')).toBe(`${server}/uploads/images/a.jpg`)
    expect(html.startsWith('<!DOCTYPE html>')).toBe(true)
  })

  it('starts the imprint Word document with a byte order mark and keeps the imprint styles', () => {
    const word = wrapImprintForWord(imprintDocument({ ...FIXTURE, documentKind: 'imprint' }, true))
    expect(word.charCodeAt(0)).toBe(0xfeff)
    expect(word).toContain('xmlns:w="urn:schemas-microsoft-com:office:word"')
    expect(word).toContain('<title>溪笺印记</title>')
    expect(word).toMatch(/<head>[\s\S]*\.bv-imprint-entry[\s\S]*<\/head><body><div class="bv-imprint-export-root">/)
  })

  it('zips one file per day, named by theme or by day', async () => {
    const zip = await JSZip.loadAsync(await (await batchZip(FIXTURE, 'markdown')).arrayBuffer())
    expect(Object.keys(zip.files).sort()).toEqual(['2025_3_4-时间记录与复盘.markdown', '发布日-2025_3_5.markdown'])
    expect(await zip.file('2025_3_4-时间记录与复盘.markdown')!.async('string')).toContain('# 2025/3/4 时间记录与复盘')
    expect(singleDayFilename('2025/3/5', null, 'markdown', false)).toBe('2025_3_5-时间记录与复盘.markdown')
    expect(singleDayFilename('2025/3/5', '读书/写作', 'word', true)).toBe('读书_写作-2025_3_5.doc')
    await expect(batchZip(FIXTURE, 'pdf' as never)).rejects.toThrow('不支持的批量导出格式: pdf')
  })

  it('writes JSON with each record\'s day and minutes', () => {
    const json = JSON.parse(exportJsonText(FIXTURE))
    expect(json.exportInfo).toEqual({ exportTime: '2025/3/6 10:00:00', dateRange: '2025/3/4 ~ 2025/3/5', totalRecords: 2, totalReviews: 1 })
    expect(json.timeRecords.map((r: { date: string; duration: number }) => [r.date, r.duration])).toEqual([['2025/3/5', 90], ['2025/3/4', 20]])
  })
})

describe('the imprint document', () => {
  const day = (date: string) => ({ date, content: `<p>${date}</p>`, wordCount: 3 })
  const imprint = (dates: string[]) => imprintDocument({ ...FIXTURE, timeRecords: [], reviews: dates.map(day), themes: FIXTURE.themes, documentKind: 'imprint' }, false)

  it('has no cover for one entry, and no page break on its article', () => {
    const doc = new DOMParser().parseFromString(imprint(['2025-03-05']), 'text/html')
    expect(doc.querySelector('.bv-imprint-cover')).toBeNull()
    expect(doc.querySelectorAll('.bv-imprint-page-break')).toHaveLength(0)
    expect(doc.querySelector('.bv-imprint-seal')!.textContent).toBe('纪念')
    expect(doc.querySelector('.bv-imprint-meta')!.textContent).toBe('3 字 · 纪念印记')
  })

  it('numbers three entries NO. 01 to 03 after a cover', () => {
    const doc = new DOMParser().parseFromString(imprint(['2025-03-01', '2025-03-05', '2025-03-03']), 'text/html')
    expect(doc.querySelector('.bv-imprint-export-root > :first-child')!.className).toBe('bv-imprint-cover')
    expect(doc.querySelector('.bv-imprint-cover-count')!.textContent).toBe('3 篇生命切片')
    expect([...doc.querySelectorAll('.bv-imprint-index')].map((e) => e.textContent)).toEqual(['NO. 01', 'NO. 02', 'NO. 03'])
    expect([...doc.querySelectorAll('.bv-imprint-date')].map((e) => e.textContent)).toEqual(['2025年3月5日星期三', '2025年3月3日星期一', '2025年3月1日星期六'])
    expect(doc.querySelectorAll('article.bv-imprint-page-break')).toHaveLength(2)
  })

  it('escapes titles and record texts', () => {
    const html = imprintDocument({ ...FIXTURE, themes: { '2025-03-05': { theme: '<b>x</b>', level: null } }, documentKind: 'imprint' }, false)
    expect(html).toContain('&lt;b&gt;x&lt;/b&gt;')
    expect(html).toContain('写 &lt;x&gt; 组件')
    expect(html).not.toContain('onerror')
  })
})
