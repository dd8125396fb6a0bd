// @vitest-environment happy-dom
import '@/core/testing/happyDomNodeName'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { installFakeBridge, removeFakeBridge, type FakeBridge } from './bridge/fakeBridge'
const { installHooks } = await import('./adapter/adapterHooks')

const hosts = { siteHosts: ['localhost'], productOrigin: 'https://www.velquora.com' }
let fake: FakeBridge
let uninstall: () => void

beforeEach(() => {
  fake = installFakeBridge()
  uninstall = installHooks(window, hosts)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})
afterEach(() => {
  uninstall()
  removeFakeBridge()
})

const commands = () => fake.calls.map((c) => c.cmd)
// The action's remaining steps after its last awaited call.
const settled = () => new Promise((resolve) => setTimeout(resolve, 0))

function downloadLink(href: string, name: string): HTMLAnchorElement {
  const link = document.createElement('a')
  link.href = href
  link.download = name
  return link
}

describe('downloads through the native dialog', () => {
  it('asks for a path with the extension as its one filter and saves the fetched bytes there', async () => {
    fake.answers['plugin:dialog|save'] = '/home/me/r.csv'
    vi.stubGlobal('fetch', vi.fn(async () => new Response(new Uint8Array([1, 2, 255]))))
    downloadLink('https://files.test/r', 'r.csv').click()
    await vi.waitFor(() => expect(commands()).toContain('save_file'))
    expect(fake.calls).toEqual([
      { cmd: 'plugin:dialog|save', args: { defaultPath: 'r.csv', filters: [{ name: 'CSV', extensions: ['csv'] }] } },
      { cmd: 'save_file', args: { path: '/home/me/r.csv', bytes: 'AQL/' } },
    ])
  })

  it('writes nothing when the dialog is cancelled, and reports nothing', async () => {
    vi.stubGlobal('fetch', vi.fn(async () => new Response('x')))
    downloadLink('https://files.test/r', 'notes').click()
    await vi.waitFor(() => expect(commands()).toContain('plugin:dialog|save'))
    await settled()
    expect(fake.calls[0]!.args).toEqual({ defaultPath: 'notes' })
    expect(commands()).toEqual(['plugin:dialog|save'])
  })

  it('reports a failed fetch with its status in a native error dialog', async () => {
    vi.stubGlobal('fetch', vi.fn(async () => new Response('', { status: 404 })))
    downloadLink('https://files.test/missing', 'r.csv').click()
    await vi.waitFor(() => expect(commands()).toContain('plugin:dialog|message'))
    expect(fake.calls).toEqual([
      { cmd: 'plugin:dialog|message', args: { title: '溪笺', kind: 'error', message: '操作未完成：下载失败（404）' } },
    ])
  })

  it('passes a refused save on as the shell\'s text', async () => {
    fake.answers['plugin:dialog|save'] = '/tmp/r.csv'
    fake.answers.save_file = { reject: 'Permission denied' }
    vi.stubGlobal('fetch', vi.fn(async () => new Response('x')))
    downloadLink('https://files.test/r', 'r.csv').click()
    await vi.waitFor(() => expect(commands()).toContain('plugin:dialog|message'))
    expect(fake.calls.at(-1)!.args.message).toBe('操作未完成：Permission denied')
  })

  it('keeps a blob the page revokes at once until the save is done, then releases it', async () => {
    const revoke = vi.fn()
    uninstall()
    const real = URL.revokeObjectURL
    URL.revokeObjectURL = revoke
    uninstall = installHooks(window, hosts)
    let answer!: (r: Response) => void
    vi.stubGlobal('fetch', vi.fn(() => new Promise<Response>((resolve) => (answer = resolve))))
    const url = 'blob:http://localhost/1234'
    downloadLink(url, 'r.csv').click()
    URL.revokeObjectURL(url)
    expect(revoke).not.toHaveBeenCalled()
    answer(new Response('x'))
    await vi.waitFor(() => expect(revoke).toHaveBeenCalledWith(url))
    URL.revokeObjectURL = real
  })
})

describe('links and window.open', () => {
  it('opens a new-tab web link with the system, clicked or dispatched, without navigating', () => {
    const link = document.createElement('a')
    link.href = 'https://example.com/'
    link.target = '_blank'
    document.body.append(link)
    const seen = vi.fn()
    window.addEventListener('click', seen)
    link.click()
    expect(link.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true }))).toBe(false)
    link.remove()
    window.removeEventListener('click', seen)
    expect(seen).not.toHaveBeenCalled()
    expect(fake.calls).toEqual([
      { cmd: 'plugin:opener|open_url', args: { url: 'https://example.com/' } },
      { cmd: 'plugin:opener|open_url', args: { url: 'https://example.com/' } },
    ])
  })

  it('returns null for a web address and opens it with the system', () => {
    expect(window.open('https://example.com/a')).toBeNull()
    expect(fake.calls).toEqual([{ cmd: 'plugin:opener|open_url', args: { url: 'https://example.com/a' } }])
  })
})

describe('a document written into a new window', () => {
  beforeEach(() => vi.useFakeTimers())
  afterEach(() => vi.useRealTimers())

  it('opens in a printing document window when onload prints', async () => {
    const win = window.open('')!
    win.onload = () => {
      win.focus()
      win.print()
      win.close()
    }
    win.document.write('<html><body><h1>周报</h1>')
    win.document.writeln('<script>window.__pwned = 1</script></body></html>')
    win.document.close()
    win.document.close()
    expect(commands()).toEqual([])
    await vi.runAllTimersAsync()
    // The sanitiser is loaded with the first document.
    await vi.waitFor(() => expect(commands()).toEqual(['open_document_window']))
    const { html, autoPrint } = fake.calls[0]!.args
    expect(autoPrint).toBe(true)
    expect(html).toContain('<h1>周报</h1>')
    expect(html).not.toContain('__pwned')
  })

  it('opens nothing when the window is closed before the next turn', async () => {
    const win = window.open('about:blank')!
    win.document.write('<p>x</p>')
    win.document.close()
    win.close()
    await vi.runAllTimersAsync()
    expect(fake.calls).toEqual([])
  })
})
