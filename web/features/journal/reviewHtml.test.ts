// @vitest-environment happy-dom
import '@/core/testing/happyDomNodeName'
import { describe, expect, it } from 'vitest'
import { isBlankReview, prepareDisplayHtml, reviewPlainText, stripWhiteText, timelinePreview } from './reviewHtml'
import { countReviewWords } from './reviewWords'

describe('white text on save', () => {
  it.each([
    ['white', '<span style="color: white">x</span>', '<span>x</span>'],
    ['#FFF', '<span style="color:#FFF;font-weight:bold">x</span>', '<span style="font-weight:bold;">x</span>'],
    ['#ffffff', '<p style="color: #ffffff">x</p>', '<p>x</p>'],
    ['rgb with spaces', '<span style="color: rgb(255, 255, 255)">x</span>', '<span>x</span>'],
    ['rgba with alpha', '<span style="color:rgba(255,255,255,.4)">x</span>', '<span>x</span>'],
    ['a white background stays', '<span style="background:#fff">x</span>', '<span style="background:#fff;">x</span>'],
    ['a highlight stays', '<span style="background-color: #fff3cd; padding: 2px 4px">x</span>', '<span style="background-color: #fff3cd; padding: 2px 4px;">x</span>'],
    ['other colours stay', '<span style="color: #dc3545">x</span>', '<span style="color: #dc3545;">x</span>'],
  ])('%s', (_name, html, cleaned) => {
    expect(stripWhiteText(html)).toBe(cleaned)
  })
})

describe('the collapsed timeline preview', () => {
  it('drops percentages, arrow and bin marks, buttons and empty blocks, and shows images as [图片]', () => {
    const html = '<p>完成 80% 的任务⬅➡⬆🗑️</p><p></p><div data-image-container="true" class="image-container"><div class="image-wrapper"><img src="/uploads/images/a.jpg"></div></div>'
      + '<div class="image-container" data-image-container="true"><img src="b.jpg"></div><button>删除</button><p>晚上   跑步</p>'
    expect(timelinePreview(html)).toBe('完成 的任务 [图片] 晚上 跑步')
  })

  it('starts with [图片] for an image first', () => {
    expect(timelinePreview('<p><img src="a.jpg"></p><p>好</p>')).toBe('[图片] 好')
  })
})

describe('reading review HTML', () => {
  it('never runs an image handler while reading text or preparing the display', () => {
    const html = '<p>hi</p><img src="x" onerror="window.__ran = true"><script>window.__ran = true</script>'
    expect(reviewPlainText(html)).toBe('hi')
    expect(prepareDisplayHtml(html)).not.toMatch(/onerror|script/)
    expect((window as { __ran?: boolean }).__ran).toBeUndefined()
  })

  it('styles captions and makes image sources full URLs for display', () => {
    const shown = prepareDisplayHtml('<div data-image-container="true"><img src="/uploads/images/a.jpg"><p class="image-caption">海边</p></div>')
    expect(shown).toContain('src="https://www.velquora.com/uploads/images/a.jpg"')
    expect(shown).toContain('font-style:italic')
  })

  it.each([['', true], ['<br>', true], ['<p> </p>', true], ['<p><img src="a.jpg"></p>', false], ['<p>字</p>', false]])(
    'treats %j as blank: %s', (html, blank) => {
      expect(isBlankReview(html)).toBe(blank)
    })
})

describe('countReviewWords', () => {
  it.each([
    ['', 0],
    ['今天很好', 4],
    ['hello world', 2],
    ['读了 three 本书', 5],
    ['  写代码，\n  fix bug  ', 6],
  ])('%j counts %i', (text, count) => {
    expect(countReviewWords(text)).toBe(count)
  })
})
