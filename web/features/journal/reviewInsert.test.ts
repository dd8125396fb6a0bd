// @vitest-environment happy-dom
import '@/core/testing/happyDomNodeName'
import { describe, expect, it } from 'vitest'
import { combineAiText, insertHtmlAt, linesToParagraphs } from './reviewInsert'

const HOSTILE = '<h4>今日成就</h4><img src="x" onerror="window.__ran = true"><script>window.__ran = true</script><ul><li></li></ul>'

describe('inserting stored and AI markup', () => {
  it('puts a template into the editing area without its handler or script', () => {
    document.body.innerHTML = '<div id="area" contenteditable="true"><p>前</p></div>'
    const area = document.getElementById('area')!
    insertHtmlAt(area, HOSTILE)
    expect(area.querySelector('h4')!.textContent).toBe('今日成就')
    expect(area.innerHTML).not.toMatch(/onerror|script/)
    expect((window as { __ran?: boolean }).__ran).toBeUndefined()
  })

  it('turns AI lines into paragraphs of text, dropping empty lines', () => {
    expect(linesToParagraphs('第一行\n\n  <b>第二行</b>  \n')).toBe('<p>第一行</p><p>&lt;b&gt;第二行&lt;/b&gt;</p>')
  })

  it.each([
    ['replace', '<p>新</p>'],
    ['append', '<p>旧</p><br><p>新</p>'],
  ] as const)('%s gives %s', (mode, html) => {
    expect(combineAiText('<p>旧</p>', '<p>新</p>', mode)).toBe(html)
  })
})
