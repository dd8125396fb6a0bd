import type { FastifyPluginAsync } from 'fastify'
import { isEmail, normalizeEmail } from '../accounts'
import { advanceEmailJob, emailJobStatus, startEmailJob, type EmailOutcome } from '../admin/emailJobs'
import { fail } from '../envelope'
import type { State } from '../state'

const ACTIVE_MS = 30 * 86_400_000
const SUBJECT_MAX = 200
const HTML_MAX = 100_000
const SELECTED_MAX = 5000
const ERROR_MAX = 200

interface SendBody { type?: unknown; userIds?: unknown; targetEmail?: unknown; subject?: unknown; html?: unknown }

/** The last sign-in or saved record of each account, whichever is later. */
function lastSeen(state: State): Map<number, string> {
  const last = new Map(state.lastSignInAt)
  for (const r of state.records.values()) if (!(r.updatedAt <= (last.get(r.userId) ?? ''))) last.set(r.userId, r.updatedAt)
  return last
}

/** E-mail to users; its answers put their fields beside `success`, not under `data`. Super admins only (the guard). */
export const adminEmailBlastRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  const recipients = () => [...state.users.values()].filter(u => u.role === 'user')

  app.get('/admin/email-blast/users', async () => {
    const since = new Date(state.now() - ACTIVE_MS).toISOString()
    const seen = lastSeen(state)
    const rows = recipients().map(u => ({ id: u.id, nickname: u.nickname, email: u.email, lastLoginAt: seen.get(u.id) ?? null }))
    const active = rows.filter(r => r.lastLoginAt !== null && r.lastLoginAt >= since)
    const inactive = rows.filter(r => !active.includes(r))
    return { success: true, active, inactive, activeCount: active.length, inactiveCount: inactive.length }
  })

  app.post<{ Body: SendBody }>('/admin/email-blast/send', async (req, reply) => {
    const { type, userIds, targetEmail, subject, html } = req.body ?? {}
    const title = typeof subject === 'string' ? subject.trim() : ''
    if (!title || title.length > SUBJECT_MAX) return fail(reply, 400, `邮件主题不能为空，且不超过${SUBJECT_MAX}个字`)
    if (typeof html !== 'string' || !html.trim() || html.length > HTML_MAX) return fail(reply, 400, '邮件内容不能为空，且不超过 100000 个字符')
    let to: string[]
    if (type === 'single') {
      const email = normalizeEmail(targetEmail)
      if (!isEmail(email)) return fail(reply, 400, '请输入有效的邮箱地址')
      to = [email]
    } else if (type === 'selected') {
      if (!Array.isArray(userIds) || userIds.length === 0 || userIds.length > SELECTED_MAX || !userIds.every(Number.isInteger)) {
        return fail(reply, 400, '请选择收件用户')
      }
      const byId = new Map(recipients().map(u => [u.id, u.email]))
      const unknown = (userIds as number[]).filter(id => !byId.has(id))
      if (unknown.length) return fail(reply, 400, `用户不存在：${unknown.slice(0, 5).join('、')}`)
      to = [...new Set((userIds as number[]).map(id => byId.get(id)!))]
    } else return fail(reply, 400, '发送类型只能是 selected 或 single')
    const job = startEmailJob(to, title, html, state.emailOutcomes, state.nowIso())
    state.emailJobs.set(job.id, job)
    return { success: true, jobId: job.id, total: to.length, message: `已开始发送，共 ${to.length} 封` }
  })

  app.get<{ Params: { jobId: string } }>('/admin/email-blast/status/:jobId', async (req, reply) => {
    const job = state.emailJobs.get(req.params.jobId)
    if (!job) return fail(reply, 404, '发送任务不存在')
    advanceEmailJob(job, state.emailOutcomes, state.nowIso())
    return emailJobStatus(job)
  })
}

/** Test control: how mails to an address end, and how long a job holding it stays running. */
export const adminEmailBlastDevRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.post<{ Body: { email?: unknown; error?: unknown; runningReads?: unknown } }>('/__dev/email-blast/outcomes', async (req, reply) => {
    const { email, error, runningReads } = req.body ?? {}
    const address = normalizeEmail(email)
    if (!isEmail(address)) return fail(reply, 400, '请输入有效的邮箱地址')
    if (error !== undefined && (typeof error !== 'string' || !error || error.length > ERROR_MAX)) return fail(reply, 400, 'error 应为非空文字')
    if (runningReads !== undefined && !(Number.isInteger(runningReads) && (runningReads as number) >= 0 && (runningReads as number) <= 1_000_000)) {
      return fail(reply, 400, 'runningReads 应为 0 到 1000000 的整数')
    }
    const outcome: EmailOutcome = { ...(error ? { error: error as string } : {}), ...(runningReads ? { runningReads: runningReads as number } : {}) }
    state.emailOutcomes.set(address, outcome)
    return { success: true, data: { email: address, ...outcome } }
  })
}
