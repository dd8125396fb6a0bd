import Fastify, { type FastifyInstance, type FastifyServerOptions } from 'fastify'
import { cors } from './cors'
import { failure } from './envelope'
import { errorHandler, installJsonParser } from './errors'
import { dropAnswerHook, faultHook } from './faults'
import { hostGuard } from './hostGuard'
import { requestLogHook } from './requestLog'
import { accountRoutes } from './routes/account'
import { activationRoutes } from './routes/activation'
import { activityRoutes } from './routes/activity'
import { adminAuthRoutes } from './routes/adminAuth'
import { adminHomeRoutes } from './routes/adminHome'
import { adminUsageRoutes } from './routes/adminUsage'
import { adminGrowthRoutes } from './routes/adminGrowth'
import { adminGuard } from './adminGuard'
import { analyticsRoutes } from './routes/analytics'
import { tagManagementRoutes } from './routes/tagManagement'
import { growthRoutes } from './routes/growth'
import { aiReportsRoutes } from './routes/aiReports'
import { locationMapRoutes } from './routes/locationMap'
import { assistantRoutes } from './routes/assistant'
import { authRoutes } from './routes/auth'
import { calendarComparisonRoutes } from './routes/calendarComparison'
import { captchaRoutes } from './routes/captcha'
import { communityRoutes } from './routes/community'
import { dailyReviewsRoutes } from './routes/dailyReviews'
import { dayThemesRoutes } from './routes/dayThemes'
import { inboxCategoriesRoutes } from './routes/inboxCategories'
import { devRoutes } from './routes/dev'
import { devBulkRecordsRoutes } from './routes/devBulkRecords'
import { downloadsRoutes } from './routes/downloads'
import { homeCheckinsRoutes } from './routes/homeCheckins'
import { downloadCounterRoutes } from './routes/downloadCounter'
import { feedbackAttachmentsDevRoutes, feedbackAttachmentsRoutes } from './routes/feedbackAttachments'
import { notificationsRoutes } from './routes/notifications'
import { productEventsRoutes } from './routes/productEvents'
import { recordQueriesRoutes } from './routes/recordQueries'
import { recordsRoutes } from './routes/records'
import { registrationRoutes } from './routes/registration'
import { todoFocusRoutes } from './routes/todoFocus'
import { todoScheduleRoutes } from './routes/todoSchedule'
import { todosRoutes } from './routes/todos'
import { reviewAiRoutes } from './routes/reviewAi'
import { reviewTemplatesRoutes } from './routes/reviewTemplates'
import { uploadFilesRoutes, uploadRoutes } from './routes/uploads'
import { usersRoutes } from './routes/users'
import { sceneProfileRoutes } from './routes/sceneProfile'
import { quickButtonsRoutes } from './routes/quickButtons'
import { locationRoutes } from './routes/location'
import { wechatDevPage, wechatRoutes } from './routes/wechat'
import { accountSettingsRoutes } from './routes/accountSettings'
import { communityDevRoutes, communityPostsRoutes } from './routes/communityPosts'
import { feedbackDevRoutes, feedbackRoutes } from './routes/feedback'
import { personalTokensRoutes } from './routes/personalTokens'
import { serviceAccountDevRoutes, serviceAccountRoutes } from './routes/serviceAccount'
import { summaryPrefsPreviewRoutes } from './routes/summaryPrefsPreview'
import { weeklyJournalsRoutes } from './routes/weeklyJournals'
import { adminFeedbackRoutes } from './routes/adminFeedback'
import { adminNotificationsRoutes } from './routes/adminNotifications'
import { adminEmailBlastDevRoutes, adminEmailBlastRoutes } from './routes/adminEmailBlast'
import { adminCommunityRoutes } from './routes/adminCommunity'
import { adminTokenUsageRoutes } from './routes/adminTokenUsage'
import { adminAchievementsRoutes } from './routes/adminAchievements'
import { adminReviewsRoutes, reviewShareRoutes } from './routes/adminReviews'
import { adminAiMonitorRoutes, aiAnalysisDevRoutes } from './routes/adminAiMonitor'
import { adminBusinessReportsRoutes } from './routes/adminBusinessReports'
import type { State } from './state'

export interface AppOptions {
  /** The port the Host header must name. */
  port?: number
  /** The `/__dev` test controls; only for a loopback listener. */
  devControls?: boolean
  logger?: FastifyServerOptions['logger']
}

const API_GROUPS = [
  authRoutes,
  registrationRoutes,
  accountRoutes,
  captchaRoutes,
  usersRoutes,
  notificationsRoutes,
  communityRoutes,
  activityRoutes,
  productEventsRoutes,
  recordsRoutes,
  recordQueriesRoutes,
  wechatRoutes,
  todosRoutes,
  todoScheduleRoutes,
  todoFocusRoutes,
  inboxCategoriesRoutes,
  assistantRoutes,
  dailyReviewsRoutes,
  dayThemesRoutes,
  reviewTemplatesRoutes,
  reviewAiRoutes,
  uploadRoutes,
  sceneProfileRoutes,
  calendarComparisonRoutes,
  homeCheckinsRoutes,
  activationRoutes,
  downloadCounterRoutes,
  feedbackAttachmentsRoutes,
  accountSettingsRoutes,
  personalTokensRoutes,
  serviceAccountRoutes,
  summaryPrefsPreviewRoutes,
  feedbackRoutes,
  communityPostsRoutes,
  weeklyJournalsRoutes,
  adminAuthRoutes,
  adminHomeRoutes,
  adminUsageRoutes,
  adminGrowthRoutes,
  analyticsRoutes,
  tagManagementRoutes,
  growthRoutes,
  aiReportsRoutes,
  locationMapRoutes,
  quickButtonsRoutes,
  locationRoutes,
  adminFeedbackRoutes,
  adminNotificationsRoutes,
  adminEmailBlastRoutes,
  adminCommunityRoutes,
  adminTokenUsageRoutes,
  adminAchievementsRoutes,
  adminReviewsRoutes,
  reviewShareRoutes,
  adminAiMonitorRoutes,
  adminBusinessReportsRoutes,
]

export function buildApp(state: State, options: AppOptions = {}): FastifyInstance {
  const app = Fastify({
    logger: options.logger ?? false,
    routerOptions: { ignoreTrailingSlash: true },
  })
  app.decorateRequest('user', null as never)
  installJsonParser(app)

  app.addHook('onRequest', hostGuard(options.port ?? 3000))
  app.addHook('onRequest', cors)
  app.addHook('onRequest', faultHook(state))
  // Every /admin route of every group, whichever file declares it.
  app.addHook('onRequest', adminGuard(state))
  app.addHook('onSend', dropAnswerHook())
  app.addHook('onResponse', requestLogHook(state))
  app.setErrorHandler(errorHandler)
  app.setNotFoundHandler((_req, reply) => reply.code(404).send(failure('接口不存在')))

  for (const group of API_GROUPS) app.register(group, { prefix: '/api', state })
  app.register(downloadsRoutes, { state })
  app.register(uploadFilesRoutes, { state })
  if (options.devControls ?? true) {
    app.register(devRoutes, { state })
    app.register(devBulkRecordsRoutes, { state })
    app.register(feedbackAttachmentsDevRoutes, { state })
    app.register(wechatDevPage, { state })
    for (const controls of [serviceAccountDevRoutes, feedbackDevRoutes, communityDevRoutes, adminEmailBlastDevRoutes]) app.register(controls, { state })
    app.register(aiAnalysisDevRoutes, { state })
  }
  return app
}
