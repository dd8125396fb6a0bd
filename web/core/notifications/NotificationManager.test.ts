// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { NotificationManager } from './NotificationManager'

const toastEl = (id: string) => document.getElementById(id)

beforeEach(() => {
  vi.useFakeTimers()
  document.body.innerHTML = ''
})
afterEach(() => {
  NotificationManager.clearAll()
  vi.runAllTimers()
  vi.useRealTimers()
})

describe('NotificationManager', () => {
  it('shows markup in a message or title as text', () => {
    const id = NotificationManager.showError('<img src=x onerror="alert(1)"><b>坏</b>', '<i>标题</i>')
    const toast = toastEl(id)!
    expect(toast.querySelector('img, b, i:not(.bi)')).toBeNull()
    expect(toast.querySelector('strong')!.textContent).toBe('<i>标题</i>')
    expect(toast.textContent).toContain('<img src=x onerror="alert(1)"><b>坏</b>')
  })

  it('puts toasts in one fixed container as alerts with a close button', () => {
    const first = NotificationManager.showSuccess('已保存')
    NotificationManager.showWarning('注意')
    const containers = document.querySelectorAll('#notification-container')
    expect(containers).toHaveLength(1)
    expect(containers[0]!.children).toHaveLength(2)
    expect(first).toMatch(/^notification-\d+-[0-9a-z]{9}$/)
    const toast = toastEl(first)!
    expect([toast.getAttribute('role'), toast.getAttribute('aria-live')]).toEqual(['alert', 'assertive'])
    expect(toast.classList.contains('text-bg-success')).toBe(true)
    expect(toast.querySelector('.bi-check-circle-fill')).not.toBeNull()
    expect(toast.querySelector('button[aria-label="Close"]')).not.toBeNull()
  })

  it.each([
    ['the type default', {}, 2000],
    ['its own duration', { duration: 5000 }, 5000],
  ])('hides after %s and removes the element 300 ms later', (_name, extra, duration) => {
    const id = NotificationManager.show({ type: 'info', message: 'x', ...extra })
    vi.advanceTimersByTime(10)
    expect(toastEl(id)!.classList.contains('is-visible')).toBe(true)
    vi.advanceTimersByTime(duration - 11)
    expect(toastEl(id)!.classList.contains('is-visible')).toBe(true)
    vi.advanceTimersByTime(1)
    expect(toastEl(id)!.classList.contains('is-visible')).toBe(false)
    vi.advanceTimersByTime(300)
    expect(toastEl(id)).toBeNull()
  })

  it('keeps a persistent toast until it is closed', () => {
    const id = NotificationManager.show({ type: 'error', message: 'x', persistent: true })
    vi.advanceTimersByTime(60_000)
    expect(toastEl(id)).not.toBeNull()
    toastEl(id)!.querySelector('button')!.click()
    vi.advanceTimersByTime(300)
    expect(toastEl(id)).toBeNull()
  })

  it('clears every toast and is reachable from the window', () => {
    window.NotificationManager.show({ message: 'a', persistent: true })
    NotificationManager.show({ message: 'b', persistent: true })
    window.NotificationManager.clearAll()
    vi.advanceTimersByTime(300)
    expect(document.getElementById('notification-container')!.children).toHaveLength(0)
  })
})
