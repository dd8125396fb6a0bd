// @vitest-environment happy-dom
import '@/core/testing/happyDomNodeName'
import { beforeAll, describe, expect, it, vi } from 'vitest'

let page: typeof import('./printPage')
beforeAll(async () => {
  page = await import('./printPage')
})

describe('the print page', () => {
  it.each([
    ['a payload', { html: '<p>x</p>', autoPrint: true }, { html: '<p>x</p>', autoPrint: true }],
    ['a payload without print', { html: '', autoPrint: false }, { html: '', autoPrint: false }],
    ['an autoPrint that is not a boolean', { html: 'x', autoPrint: 'yes' }, { html: 'x', autoPrint: false }],
    ['no payload', undefined, null],
    ['an html that is not text', { html: 3, autoPrint: true }, null],
  ])('reads %s', (_name, value, expected) => {
    expect(page.readPayload(value)).toEqual(expected)
  })

  it('shows the document as its own page with the toolbar last, print button first', () => {
    document.head.replaceChildren()
    document.body.innerHTML = '<div id="app"></div>'
    page.showDocument(document, '<html><head><style>p{color:red}</style></head><body><p>周报</p><script>1</script></body></html>')
    const print = vi.fn()
    const close = vi.fn()
    page.addToolbar(document, { print, close })
    expect(document.querySelector('#app')).toBeNull()
    expect(document.head.querySelector('style')!.textContent).toBe('p{color:red}')
    expect(document.body.lastElementChild!.id).toBe('desktop-print-tools')
    const buttons = Array.from(document.querySelectorAll<HTMLButtonElement>('#desktop-print-tools button'))
    expect(buttons.map((b) => b.textContent)).toEqual(['打印 / 存为 PDF', '关闭'])
    expect(document.querySelector('script')).toBeNull()
    buttons[0]!.click()
    buttons[1]!.click()
    expect(print).toHaveBeenCalledTimes(1)
    expect(close).toHaveBeenCalledTimes(1)
  })

  it('waits for images that fail to decode, then for the delay', async () => {
    document.body.innerHTML = '<img src="a.png"><img src="b.png">'
    const images = Array.from(document.querySelectorAll('img'))
    let failDecode!: (e: Error) => void
    vi.spyOn(images[0]!, 'decode').mockReturnValue(new Promise((_, reject) => (failDecode = reject)))
    vi.spyOn(images[1]!, 'decode').mockResolvedValue(undefined)
    const delays: number[] = []
    let ready = false
    const waiting = page.readyToPrint(document, async (ms) => void delays.push(ms)).then(() => (ready = true))
    await Promise.resolve()
    expect(delays).toEqual([])
    failDecode(new Error('broken'))
    await waiting
    expect(ready).toBe(true)
    expect(delays).toEqual([200])
  })
})
