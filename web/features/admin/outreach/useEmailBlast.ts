// The e-mail tab: recipients, the selection, the blast job followed every 2 s and the single send.
import { computed, onBeforeUnmount, reactive, toRefs } from 'vue'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { adminUrl, type AdminFetcher } from '../adminFetch'
import { EMAIL_RANGES, inRange, type EmailRange, type Recipient } from './emailAudience'
import { POLL_EVERY_MS, SINGLE_FIRST_READ_MS, createEmailJobPoller } from './emailJobPoller'
import type { EmailJob } from './emailProgress'

interface SendAnswer { success?: boolean; jobId?: string; total?: number; message?: string }
type SingleResult = { ok: true; text: string } | { ok: false; text: string }

const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback)

export function useEmailBlast(fetcher: AdminFetcher, options: { confirm?: (text: string) => boolean; now?: () => number } = {}) {
  const confirm = options.confirm ?? ((t: string) => window.confirm(t))
  const now = options.now ?? Date.now
  const readJson = async (path: string, init?: RequestInit) => (await (await fetcher(adminUrl(path), init)).json()) as Record<string, unknown>
  const poller = createEmailJobPoller((jobId) => readJson(`/admin/email-blast/status/${encodeURIComponent(jobId)}`))
  const singlePoller = createEmailJobPoller((jobId) => readJson(`/admin/email-blast/status/${encodeURIComponent(jobId)}`))

  const blast = reactive({
    active: [] as Recipient[],
    inactive: [] as Recipient[],
    loading: false,
    error: '',
    tab: 'active' as 'active' | 'inactive',
    range: 'all' as EmailRange,
    selected: new Set<number>(),
    subject: '',
    html: '',
    sending: false,
    job: null as EmailJob | null,
    single: { to: '', subject: '', html: '', sending: false, result: null as SingleResult | null },
  })
  const visible = computed((): Recipient[] => (blast.tab === 'active' ? blast.active.filter((u) => inRange(u, blast.range, now())) : blast.inactive))
  const rangeCounts = computed(() => Object.fromEntries(EMAIL_RANGES.map(([key]) => [key, blast.active.filter((u) => inRange(u, key, now())).length])) as Record<EmailRange, number>)

  async function load(): Promise<void> {
    blast.loading = true
    blast.error = ''
    blast.selected = new Set()
    try {
      const response = await fetcher(adminUrl('/admin/email-blast/users'))
      const body = (await response.json().catch(() => null)) as { success?: boolean; message?: string; active?: Recipient[]; inactive?: Recipient[] } | null
      if (!response.ok || !body?.success) throw new Error(body?.message || '加载用户列表失败')
      blast.active = Array.isArray(body.active) ? body.active : []
      blast.inactive = Array.isArray(body.inactive) ? body.inactive : []
    } catch (error) {
      blast.error = messageOf(error, '加载用户列表失败')
    } finally {
      blast.loading = false
    }
  }

  function chooseTab(tab: 'active' | 'inactive'): void {
    blast.tab = tab
    blast.range = 'all'
    blast.selected = new Set()
  }

  function chooseRange(range: EmailRange): void {
    blast.range = range
    blast.selected = new Set()
  }

  function toggle(id: number): void {
    const next = new Set(blast.selected)
    if (!next.delete(id)) next.add(id)
    blast.selected = next
  }

  function selectVisible(): void {
    blast.selected = new Set(visible.value.map((u) => u.id))
  }

  function clearSelection(): void {
    blast.selected = new Set()
  }

  async function post(body: Record<string, unknown>): Promise<SendAnswer> {
    return (await readJson('/admin/email-blast/send', { method: 'POST', body: JSON.stringify(body) })) as SendAnswer
  }

  async function send(): Promise<void> {
    const userIds = [...blast.selected]
    if (blast.sending || !userIds.length || !blast.subject.trim() || !blast.html.trim()) return
    if (!confirm(`确认发送给已勾选的 ${userIds.length} 位用户？此操作不可撤销。`)) return
    blast.sending = true
    let answer: SendAnswer
    try {
      answer = await post({ type: 'selected', userIds, subject: blast.subject, html: blast.html })
    } catch {
      blast.sending = false
      NotificationManager.showError('发送失败')
      return
    }
    if (!answer?.success || !answer.jobId) {
      blast.sending = false
      NotificationManager.showError(answer?.message || '启动发送失败')
      return
    }
    blast.job = { status: 'running', total: answer.total ?? userIds.length, sent: 0, failed: 0, errors: [], startedAt: new Date(now()).toISOString(), finishedAt: null }
    poller.follow({
      jobId: answer.jobId, firstDelayMs: POLL_EVERY_MS,
      onStatus: (job) => { blast.job = job },
      onDone: () => { blast.sending = false },
    })
  }

  async function sendSingle(): Promise<void> {
    const s = blast.single
    if (s.sending || !s.to.trim() || !s.subject.trim() || !s.html.trim()) return
    s.sending = true
    s.result = null
    try {
      const answer = await post({ type: 'single', targetEmail: s.to.trim(), subject: s.subject, html: s.html })
      if (!answer?.success || !answer.jobId) {
        s.result = { ok: false, text: answer?.message || '发送失败' }
        s.sending = false
        return
      }
      // A job still running may yet fail: the result waits for "done".
      singlePoller.follow({
        jobId: answer.jobId, firstDelayMs: SINGLE_FIRST_READ_MS, onStatus: () => {},
        onDone: (job) => {
          s.result = job.failed === 0 ? { ok: true, text: '发送成功！' } : { ok: false, text: `发送失败：${job.errors?.[0]?.error || '未知错误'}` }
          s.sending = false
        },
      })
    } catch (error) {
      s.result = { ok: false, text: messageOf(error, '发送失败') }
      s.sending = false
    }
  }

  onBeforeUnmount(() => {
    poller.stop()
    singlePoller.stop()
  })

  return reactive({ ...toRefs(blast), visible, rangeCounts, load, chooseTab, chooseRange, toggle, selectVisible, clearSelection, send, sendSingle })
}

export type EmailBlast = ReturnType<typeof useEmailBlast>
